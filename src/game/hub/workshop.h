#pragma once
// The engine workshop's price list: what each job is called on its check box,
// what it costs, what its tooltip says and what the panel says when the money
// runs short.
#include <string>
#include <string_view>

#include "state/career_state.h"

namespace kirivo {

// The price of a job; four jobs are priced by the number of cylinders.
int WorkshopPrice(WorkshopJob job, int cylinders);
// The check box caption; the four cylinder-priced jobs carry their price.
std::string WorkshopCaption(WorkshopJob job, int cylinders);
// Empty: no tooltip.
std::string_view WorkshopTooltip(WorkshopJob job);
std::string_view WorkshopShortOfMoney(WorkshopJob job);
// The first career year the panel shows the job in; 0: always.
int WorkshopFirstYear(WorkshopJob job);
// The two jobs that stay clickable, charge every press and toggle.
bool IsRepeatableJob(WorkshopJob job);

}  // namespace kirivo
