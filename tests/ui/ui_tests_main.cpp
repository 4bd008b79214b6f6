// The one screen-test program. Every test class registers itself; with a class
// name as the first argument only that class runs (ctest runs each on its own),
// without one every class runs. Further arguments go to Qt Test.
#include <QApplication>
#include <QtTest>
#include <cstring>

#include "ui_test_support.h"

namespace kirivo::testing {

std::vector<UiTestEntry>& UiTests() {
    static std::vector<UiTestEntry> tests;
    return tests;
}

}  // namespace kirivo::testing

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    // Qt Test sees the program name and whatever follows the class name.
    std::vector<char*> args{argv[0]};
    for (int i = only ? 2 : 1; i < argc; ++i) args.push_back(argv[i]);
    int failures = 0;
    bool ran = false;
    for (const auto& test : kirivo::testing::UiTests()) {
        if (only && std::strcmp(only, test.Name) != 0) continue;
        ran = true;
        QObject* object = test.Make();
        failures += QTest::qExec(object, static_cast<int>(args.size()), args.data());
        delete object;
    }
    if (!ran) {
        std::fprintf(stderr, "no screen test class named %s\n", only ? only : "(any)");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
