// Which host object stands for which native object. One native object has at most one.
#pragma once

#include <platform/pyxl/object.hpp>

namespace pyxl::factory::basic {

/// The registry owns neither side. When the last reference to a bound object goes, the host calls
/// `releaseNative` of the class that it was bound under.
///
/// A call that raises has bound nothing, so a caller that takes its reference to the native object
/// straight afterwards cannot lose count.
class BindingRegistry {
public:
    /// The object that is bound to `native`, made as a `className` when there is none; `isNew`
    /// tells which. For null, a new object that is bound to nothing. Raises "UnknownClass".
    static ArrayPtr announce(void* native, Name className, bool& isNew);

    /// Binds the object that a constructor was given to a native object that has none yet. With
    /// `takeClass` the object becomes a `className`, which may be more derived than it was.
    static void announceForConstructor(void* native, Name className, Array* constructed,
                                       bool takeClass);

    /// Forgets the binding of `native`, and tells whether there was one.
    static bool remove(void* native) noexcept;

    /// The number of bindings.
    static std::size_t size() noexcept;

private:
    static void bind(void* native, Name className, COSInterfacePtr const& object);
};

}  // namespace pyxl::factory::basic
