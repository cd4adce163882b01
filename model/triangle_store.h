// The store: the one job of the run.
#pragma once

#include "model/job.h"

namespace model {

// The window's design keeps the user's data in module-level state that lives for the whole run;
// this is that state, and the only such job. The form alone (ui/form/) reads and writes it, and
// hands it, or the part that is needed, to everything below by reference; the model never names
// it, so that every figure is a function of the job it is given.
extern TJob Store;

}  // namespace model
