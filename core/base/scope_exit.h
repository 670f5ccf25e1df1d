#pragma once
// Runs a function when the scope ends, also when an exception leaves it.
namespace tessella {

template <typename F> struct TScopeExit {
  F Fn;
  ~TScopeExit() { Fn(); }
};
template <typename F> TScopeExit(F) -> TScopeExit<F>;

} // namespace tessella
