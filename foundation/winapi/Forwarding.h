// How the wrapper interfaces are written: each lists its operations once, in a table of
//   OP(result type, name, (parameters), (the system call's arguments)),
// from which the interface's pure virtual operations, the implementation's declarations and its
// one-line definitions are generated. An operation bears the system function's name, takes its
// arguments in the same order less the fixed ones, and returns its result unchanged.
#pragma once

#define TARN_WINAPI_DECLARE_PURE(type, name, params, args) virtual type name params = 0;
#define TARN_WINAPI_DECLARE_OVERRIDE(type, name, params, args) type name params override;
#define TARN_WINAPI_DEFINE_FORWARD(cls, type, name, params, args)                                                      \
    type cls::name params                                                                                              \
    {                                                                                                                  \
        return ::name args;                                                                                            \
    }
