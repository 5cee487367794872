/*
 * Hands registration to `registerModelPackage`: directly in USM mode, which leaves the once flag
 * untouched, and otherwise through `std::call_once`.
 */
#include <tindrel/binding/entry_points.hpp>

#include <tindrel/binding/model_package.hpp>

#include <mutex>

void TLInitialize_diagram_tindrel_model() {
    if (omGetPyxlUsingUSM()) return Tindrel::vk::registerModelPackage();

    static std::once_flag registered;
    std::call_once(registered, Tindrel::vk::registerModelPackage);
}

void TLTerminate_diagram_tindrel_model() {}
