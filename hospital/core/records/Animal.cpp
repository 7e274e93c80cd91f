/*
 * Converts animal types to and from their names through one shared table, and builds each animal's
 * own pool.
 */
#include "hospital/core/records/Animal.h"

#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolSettings.h"
#include "hospital/core/records/EnumNameTable.h"

namespace Tarvel {
namespace {
constexpr EnumNameTable<Animal::Type, 5> kNames{{
    {Animal::Type::Cat_01, "Cat_01"},
    {Animal::Type::Cat_02, "Cat_02"},
    {Animal::Type::Cat_03, "Cat_03"},
    {Animal::Type::Cat_04, "Cat_04"},
    {Animal::Type::Cat_05, "Cat_05"},
}};
}  // namespace

std::string_view EnumName(Animal::Type type) { return NameIn(kNames, type); }

bool TryParseEnum(std::string_view name, Animal::Type& out) { return ParseIn(kNames, name, out); }

void Animal::Initialise() {
    // Size 0 with growth on leaves copying to later requests. Calling this again replaces the
    // record's pool pointer.
    pool = std::make_shared<Tarvel::Pool>(PoolSettings(templateObject, 0, true));
    pool->Initialize();
}

}  // namespace Tarvel
