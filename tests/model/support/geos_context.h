// GEOS's reentrant C interface for the tests that take it as a peer: one context per owner.
#pragma once

#include <geos_c.h>

namespace model_test {

// The context, made and finished with its owner; a geometry is freed by the context that made it.
class TGeosContext {
 public:
  TGeosContext() : context_(GEOS_init_r()) {}
  ~TGeosContext() { GEOS_finish_r(context_); }
  TGeosContext(const TGeosContext&) = delete;
  TGeosContext& operator=(const TGeosContext&) = delete;

 protected:
  [[nodiscard]] GEOSContextHandle_t Context() const { return context_; }

 private:
  GEOSContextHandle_t context_;
};

}  // namespace model_test
