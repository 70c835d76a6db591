/*
 * Defines the catalog's enumerations and pairs each with an array of their names. The NameOf
 * overloads turn a value into its text by using it as an index, so an array must list its names in
 * the order of the enumerators. The index is not checked, so the value must be a declared
 * enumerator.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvandel {

// The values of these enumerations are stored in save files, and the rarities' names are shown to the player.

enum class TypeRare { camon, uncamon, rar, epic, legendary, arcane, box, cas, none };
inline constexpr std::array<std::string_view, 9> TYPE_RARE_NAMES = {"camon",  "uncamon", "rar", "epic", "legendary",
                                                                    "arcane", "box",     "cas", "none"};

enum class Collection {
    None,
    Kormund,
    Vegetables,
    Face,
    Bald,
    Sigma,
    Pallorin,
    Pashalka,
    Youtubers,
    Muing,
    Italiano,
    Infogypsy,
    Mine,
    Dodep,
    Vorlish,
    Eldseevka
};
// Face is the fourth enumerator, value 3, and so reads element 3, "Face". Adding a collection
// means adding its name at the same position and raising the size; a name left out leaves an empty
// string at the end.
inline constexpr std::array<std::string_view, 16> COLLECTION_NAMES = {
    "None",      "Kormund", "Vegetables", "Face",      "Bald", "Sigma", "Pallorin", "Pashalka",
    "Youtubers", "Muing",   "Italiano",   "Infogypsy", "Mine", "Dodep", "Vorlish",  "Eldseevka"};

enum class BoostType { blast };
inline constexpr std::array<std::string_view, 1> BOOST_TYPE_NAMES = {"blast"};

enum class GameMode { Run, Shoot, Royale };
inline constexpr std::array<std::string_view, 3> GAME_MODE_NAMES = {"Run", "Shoot", "Royale"};

constexpr std::string_view NameOf(TypeRare value) {
    return TYPE_RARE_NAMES[static_cast<size_t>(value)];
}
constexpr std::string_view NameOf(Collection value) {
    return COLLECTION_NAMES[static_cast<size_t>(value)];
}
constexpr std::string_view NameOf(GameMode value) {
    return GAME_MODE_NAMES[static_cast<size_t>(value)];
}

}
