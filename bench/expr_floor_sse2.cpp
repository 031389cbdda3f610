// The floors for the sse2 vector width (see expr_floor_block.h).
#define FLOOR_WIDTH sse2
#include "bench/expr_floor_block.h"
