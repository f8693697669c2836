#pragma once

#include "catalogue/records/Module.h"

#include <algorithm>
#include <functional>

/// The model of exactly that number, else the first that runs the same programs; null when there is none.
template <class Model, class ModuleOf = std::identity>
const Model* FindModel(const std::vector<Model>& models, quint16 typeNo, ModuleOf moduleOf = {})
{
    const auto numberOf = [&](const Model& model) { return std::invoke(moduleOf, model).TypeNo; };
    auto found = std::ranges::find(models, typeNo, numberOf);
    if (found == models.end())
        found = std::ranges::find_if(models, std::bind_front(g_IsSameMainModule, typeNo), numberOf);
    return found == models.end() ? nullptr : &*found;
}
