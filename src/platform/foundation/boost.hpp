// The name under which this code base spells Boost.
#pragma once

namespace boost {}
namespace jxboost = boost;  // NOLINT(misc-unused-alias-decls): used by the includers
