// SPDX-License-Identifier: MIT
// The built program's resources, read back from quelvar.exe as Windows reads them: the icon
// MAINICON, the version record and the manifest.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "vcl/windows/handles.h"

using vcl::windows::Utf8;

namespace {

// The program, named by QUELVAR_PROGRAM.
std::wstring Program() {
  wchar_t path[MAX_PATH] = {};
  GetEnvironmentVariableW(L"QUELVAR_PROGRAM", path, MAX_PATH);
  return path;
}

class ResourceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(program, nullptr) << "cannot load " << Utf8(Program()); }
  void TearDown() override {
    if (program != nullptr) FreeLibrary(program);
  }

  std::string_view Resource(const wchar_t* name, const wchar_t* type) const {
    const HRSRC found = FindResourceW(program, name, type);
    if (found == nullptr) return {};
    return {static_cast<const char*>(LockResource(LoadResource(program, found))),
            SizeofResource(program, found)};
  }

  HMODULE program = LoadLibraryExW(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

TEST_F(ResourceTest, IconIsMainiconInThirtyTwoPixelsAndSixteenColours) {
  const HICON icon = HICON(LoadImageW(program, L"MAINICON", IMAGE_ICON, 32, 32, 0));
  ASSERT_NE(icon, nullptr) << "no icon MAINICON";
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP mask{};
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, 32);
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
  DestroyIcon(icon);
  // The group's one entry: 32 x 32, 16 colours, one plane, 4 bits a pixel.
  const std::string_view group = Resource(L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u + 14u);
  EXPECT_EQ(group.substr(6, 8), std::string_view("\x20\x20\x10\x00\x01\x00\x04\x00", 8));
}

TEST_F(ResourceTest, VersionRecordNamesTheProgramInChineseTaiwan) {
  DWORD unused = 0;
  std::vector<char> record(GetFileVersionInfoSizeW(Program().c_str(), &unused));
  ASSERT_FALSE(record.empty()) << "no version record";
  ASSERT_TRUE(GetFileVersionInfoW(Program().c_str(), 0, DWORD(record.size()), record.data()));
  const auto value = [&record](const wchar_t* key) {
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), key, &text, &length) || length == 0) return std::string();
    return Utf8(static_cast<const wchar_t*>(text));
  };
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\OriginalFilename"), "quelvar.exe");
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\ProductName"), "Quelvar");
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\FileVersion"), QUELVAR_VERSION);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

TEST_F(ResourceTest, ManifestAsksForCommonControlsSixPerMonitorDpiAndNoElevation) {
  const std::string_view manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  for (const char* part :
       {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", ">PerMonitorV2<",
        "level=\"asInvoker\"", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
    EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
}

}  // namespace
