// The fit's double-double passes for the sse2 vector width (see ddpasses_impl.h).
#define FIT_WIDTH sse2
#include "fit/ddpasses_impl.h"
