// The marshalers through which reflective values of the two enumerations reach the host.
#pragma once

namespace Tindrel::vk {

void registerEnumMarshalers();
void unregisterEnumMarshalers() noexcept;

}  // namespace Tindrel::vk
