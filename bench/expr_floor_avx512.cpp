// The floors for the avx512 vector width (see expr_floor_block.h).
#define FLOOR_WIDTH avx512
#include "bench/expr_floor_block.h"
