/*
 * Holds plain values that a pool is constructed from; changing a record later does not reach a
 * pool through this code. The constructors choose the pool type from the kind of template they are
 * given, while the chained setters change one field each and leave the others alone. The container
 * pointer is not owned.
 */
#pragma once
// The value record describing a pool: name, one template or several weighted ones, initial size,
// growth and the parent of the copies.
#include <string>
#include <vector>

#include "hospital/core/pools/Pool.h"

namespace Tarvel {

// Pool.h includes this header at its end, and this one includes Pool.h first. With the include
// guard, Pool is complete before this struct uses its nested types, whichever header is included
// first.
struct PoolSettings {
    std::string name;
    Pool::PoolType type = Pool::PoolType::Single;
    engine::Template singlePoolTemplate;
    std::vector<Pool::MultiPoolTemplate> multiPoolTemplatesList;
    int size = 0;
    bool autoSizeIncrement = false;
    engine::Transform* objectsContainer = nullptr;

    PoolSettings() = default;
    // The type is not set here and keeps its Single default.
    PoolSettings(std::string name, engine::Template singlePoolTemplate, int size, bool willGrow,
                 engine::Transform* objectsContainer = nullptr)
        : name(std::move(name)),
          singlePoolTemplate(std::move(singlePoolTemplate)),
          size(size),
          autoSizeIncrement(willGrow),
          objectsContainer(objectsContainer) {}
    // The template's name is the pool's name.
    PoolSettings(engine::Template singlePoolTemplate, int size, bool willGrow,
                 engine::Transform* objectsContainer = nullptr)
        : PoolSettings(singlePoolTemplate.name, singlePoolTemplate, size, willGrow, objectsContainer) {}
    PoolSettings(std::string name, std::vector<Pool::MultiPoolTemplate> multiPoolTemplates, int size,
                 bool willGrow, engine::Transform* objectsContainer = nullptr)
        : name(std::move(name)),
          type(Pool::PoolType::Multi),
          multiPoolTemplatesList(std::move(multiPoolTemplates)),
          size(size),
          autoSizeIncrement(willGrow),
          objectsContainer(objectsContainer) {}
    // Copies the configuration, not the pooled objects. The name comes along too, so registering
    // the result beside a registered origin needs SetName first. Being explicit, it stops a pool
    // from silently turning into settings.
    explicit PoolSettings(const Pool& origin)
        : name(origin.Name()),
          type(origin.Type()),
          singlePoolTemplate(origin.SinglePoolTemplate()),
          multiPoolTemplatesList(origin.MultiPoolTemplatesList()),
          size(origin.Size()),
          autoSizeIncrement(origin.AutoSizeIncrement()),
          objectsContainer(origin.ObjectsContainer()) {}

    PoolSettings& SetName(std::string value) {
        name = std::move(value);
        return *this;
    }
    // Does not touch the templates, so set the list or single template that matches the new type.
    PoolSettings& SetType(Pool::PoolType value) {
        type = value;
        return *this;
    }
    PoolSettings& SetSinglePoolTemplate(engine::Template value) {
        singlePoolTemplate = std::move(value);
        return *this;
    }
    // Leaves the type as it is: on a default record, call SetType with Multi as well.
    PoolSettings& SetMultiPoolTemplatesList(std::vector<Pool::MultiPoolTemplate> value) {
        multiPoolTemplatesList = std::move(value);
        return *this;
    }
    PoolSettings& SetSize(int value) {
        size = value;
        return *this;
    }
    PoolSettings& SetAutoSizeIncrement(bool value) {
        autoSizeIncrement = value;
        return *this;
    }
    PoolSettings& SetObjectsContainer(engine::Transform* value) {
        objectsContainer = value;
        return *this;
    }
};

}  // namespace Tarvel
