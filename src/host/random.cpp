/*
 * Keeps the run's one generator, which every draw advances.
 */
#include "host/random.hpp"

namespace vuk::host {
namespace {
Uniform01 g_source;
}  // namespace

Uniform01& random_source() { return g_source; }

float random_uniform() { return g_source.next(); }

}  // namespace vuk::host
