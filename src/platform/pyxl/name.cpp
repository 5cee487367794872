#include <platform/pyxl/name.hpp>

#include <mutex>
#include <set>

namespace pyxl {

Name internal::makeInterned(std::string_view text) {
    if (text.empty()) return {};

    static std::mutex mutex;
    static auto& texts = *new std::set<std::string, std::less<>>;
    std::scoped_lock const lock(mutex);
    auto const found = texts.find(text);
    return Name(&*(found != texts.end() ? found : texts.emplace(text).first));
}

DottedName::DottedName(std::string_view name) noexcept : own(name) {
    if (auto const dot = name.rfind('.'); dot != std::string_view::npos) {
        parent = name.substr(0, dot);
        own = name.substr(dot + 1);
    }
}

std::string joinNames(std::string_view parent, std::string_view own) {
    return std::string(parent).append(parent.empty() ? "" : ".").append(own);
}

}  // namespace pyxl
