// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The fixed texts the window shows; none of them is a county or town name.
namespace postal::texts {

inline constexpr std::string_view kCountyPrompt = "請選擇縣市";
inline constexpr std::string_view kTownPrompt = "請選擇城鎮";
inline constexpr std::string_view kCodeLabel = "      郵遞區號";
inline constexpr std::string_view kChoosingData = "選取資料中";
inline constexpr std::string_view kChoosingTown = "選取城鎮中";
inline constexpr std::string_view kNoCounty = "未選擇縣市";
inline constexpr std::string_view kInsufficientInput = "輸入資料不足";

}  // namespace postal::texts
