// Everything that the eleven model classes share. A class lists its properties once, in its
// `table()`, and its named members forward to the rules of each property's kind.
#pragma once

#include <platform/qz0/model.hpp>
#include <tindrel/model/frame/collection_rows.hpp>
#include <tindrel/model/frame/container_end.hpp>
#include <tindrel/model/frame/handle.hpp>
#include <tindrel/model/frame/impl.hpp>
#include <tindrel/model/frame/single_reference.hpp>
#include <tindrel/model/frame/stored_value.hpp>
