/*
 * Gives the one window registry, created on first call and kept until exit.
 */
#include "WindowRegistry.h"

WindowRegistry& windowRegistry() {
    static WindowRegistry registry;
    return registry;
}
