#pragma once
// The dispatch of the threaded steps, shared by the one-value path (threaded.cpp) and the
// derivative's (derivative.cpp). Each handler jumps to the next one itself where the compiler has
// labels as values (GCC and Clang), so every handler has its own indirect jump for the processor
// to predict. Elsewhere, or with EXPR_PORTABLE_DISPATCH defined (one test target builds it so),
// the handlers are the cases of one switch that every step goes back to: the same handlers,
// values and faults, one shared jump. The includer defines EXPR_HANDLER (a label or a case) and
// kHandlers, names its step pointer s and its fault label fault, and undefines these after use.
// Internal to expr.
#if defined(__GNUC__) && !defined(EXPR_PORTABLE_DISPATCH)
#define EXPR_LABELS_AS_VALUES 1
#else
#define EXPR_LABELS_AS_VALUES 0
#endif

#if EXPR_LABELS_AS_VALUES
#define EXPR_NEXT goto* kHandlers[s->op]
#define EXPR_DISPATCH_BEGIN EXPR_NEXT;
#define EXPR_DISPATCH_END
#else
#define EXPR_NEXT goto dispatch
#define EXPR_DISPATCH_BEGIN                                                                        \
    dispatch:                                                                                      \
    switch (s->op) {
#define EXPR_DISPATCH_END                                                                          \
    default:                                                                                       \
        goto fault;                                                                                \
        }
#endif
