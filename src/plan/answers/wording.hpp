// The words of a plan's refusals and notices, as every front end shows them:
// why a text gave no row, and what a list's rows came to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace delartal::plan {

constexpr std::string_view no_frequency = "ingen frekvens; skriv t.ex. 146.0125";
constexpr std::string_view looks_like_a_board = "ser ut som ett kort";

// Why a frequency gives no divider with variant ver: the band the variant
// takes, stated by its channels 0 and 9999 as delartal states them.
std::string band_text(std::int32_t ver);

// How many of a range's frequencies gave no row, out of how many.
std::string left_out_text(std::uint64_t left_out, std::uint64_t of);

// How many of a list's rows are kept to variant ver, which was not asked for.
std::string other_variant_text(std::uint64_t rows, std::int32_t ver);

// Why a board gives no frequency with variant ver.
std::string no_frequency_text(std::int32_t ver);

}  // namespace delartal::plan
