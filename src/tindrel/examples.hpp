// The example diagrams, and the builder that makes a diagram from plain descriptions.
#pragma once

#include <tindrel/examples/diagrams.hpp>
#include <tindrel/examples/model_builder.hpp>
