#pragma once

#include "places/Model.h"

namespace bake::places {

/// Builds "NAME.scene" of `folder` with the props of "props.scene". `occasions` are the words for which `only` holds.
/// The language is described in docs/content.md.
Model buildModel(const Path& folder, const std::string& name, std::vector<std::string> occasions);

}  // namespace bake::places
