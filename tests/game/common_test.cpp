#include <gtest/gtest.h>
#include "common/decimal.h"
TEST(Decimal, Placeholder) { EXPECT_EQ(kirivo::FormatDecimal(4.3), "4,3"); }
