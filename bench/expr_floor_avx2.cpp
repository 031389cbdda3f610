// The floors for the avx2 vector width (see expr_floor_block.h).
#define FLOOR_WIDTH avx2
#include "bench/expr_floor_block.h"
