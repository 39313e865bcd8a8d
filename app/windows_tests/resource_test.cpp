// SPDX-License-Identifier: MIT
// The built program's resources, read back from quelvar.exe as Windows reads them: the icon
// MAINICON, the version record and the manifest.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "icon_bytes.h"
#include "vcl/windows/handles.h"

using vcl::windows::Utf8;

namespace {

// The program, named by QUELVAR_PROGRAM.
std::wstring Program() {
  // Zeroed, so that an unset variable gives an empty path instead of stray characters.
  wchar_t path[MAX_PATH] = {};
  GetEnvironmentVariableW(L"QUELVAR_PROGRAM", path, MAX_PATH);
  return path;
}

// googletest makes a new fixture for each test, so the program is loaded and freed once per test.
// The load happens in the member's initialiser, before SetUp, which turns a failure into a message
// with the path. TearDown runs even after a failed SetUp, hence its check for null.
class ResourceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(program, nullptr) << "cannot load " << Utf8(Program()); }
  void TearDown() override {
    if (program != nullptr) FreeLibrary(program);
  }

  // Returns a view into the loaded program, valid until TearDown frees it, and an empty view where
  // the resource is missing; callers check the size.
  std::string_view Resource(const wchar_t* name, const wchar_t* type) const {
    const HRSRC found = FindResourceW(program, name, type);
    if (found == nullptr) return {};
    return {static_cast<const char*>(LockResource(LoadResource(program, found))),
            SizeofResource(program, found)};
  }

  // Loaded as data only: the resources can be read, but none of the program's code runs.
  HMODULE program = LoadLibraryExW(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

TEST_F(ResourceTest, MainiconHoldsEachSizeWindowsUsesAndTheDesignAtThirtyTwo) {
  const std::string_view group = Resource(L"MAINICON", RT_GROUP_ICON);
  // Six bytes are the header of an icon directory; with fewer there is nothing for the lookup
  // below to read.
  ASSERT_GE(group.size(), 6u) << "no icon MAINICON";
  // Each size's image and its bits per pixel: at 32 the design itself, 4 bits a pixel in 16
  // colours; at 256 a PNG of 32 bits.
  const struct {
    int size;
    unsigned bitsPerPixel;
  } sizes[] = {{16, 4}, {24, 4}, {32, 4}, {48, 4}, {256, 32}};
  for (const auto& expected : sizes) {
    SCOPED_TRACE(expected.size);
    // The image Windows chooses for the size, as LoadImageW does.
    const int id =
        LookupIconIdFromDirectoryEx(reinterpret_cast<BYTE*>(const_cast<char*>(group.data())), TRUE,
                                    expected.size, expected.size, LR_DEFAULTCOLOR);
    const std::string_view image = Resource(MAKEINTRESOURCEW(id), RT_ICON);
    // A bitmap image starts with a header of 40 bytes, so the fields read below lie inside the
    // view.
    ASSERT_GE(image.size(), 40u) << "no image chosen";
    if (image.starts_with(kPngSignature)) {
      EXPECT_EQ(expected.bitsPerPixel, 32u) << "a PNG";
      // The width follows the 8 bytes of signature and the chunk's length and type of 4 bytes
      // each: 8 + 4 + 4 = 16. PNG stores it big-endian.
      EXPECT_EQ(BigEndian32(image, 16), unsigned(expected.size)) << "the PNG's width";
    } else {
      // The width follows the header's 4-byte size. The height would not do, as an icon's bitmap
      // header counts the mask too and gives it doubled.
      EXPECT_EQ(LittleEndian(image, 4, 4), unsigned(expected.size)) << "the bitmap's width";
      EXPECT_EQ(LittleEndian(image, 14, 2), expected.bitsPerPixel) << "the bitmap's bits per pixel";
    }
    const HICON icon =
        HICON(LoadImageW(program, L"MAINICON", IMAGE_ICON, expected.size, expected.size, 0));
    ASSERT_NE(icon, nullptr) << "LoadImageW finds no icon";
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, expected.size) << "the loaded icon's width";
    // GetIconInfo hands out copies of both bitmaps, which the caller must delete. An icon in black
    // and white has no colour bitmap.
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DestroyIcon(icon);
  }
}

TEST_F(ResourceTest, VersionRecordNamesTheProgramInChineseTaiwan) {
  DWORD unused = 0;
  // The size is 0 when there is no record, so the vector stays empty and the next line stops the
  // test.
  std::vector<char> record(GetFileVersionInfoSizeW(Program().c_str(), &unused));
  ASSERT_FALSE(record.empty()) << "no version record";
  ASSERT_TRUE(GetFileVersionInfoW(Program().c_str(), 0, DWORD(record.size()), record.data()));
  // The text found lies inside record and is copied out as UTF-8. A missing key gives an empty
  // string, so the comparison fails without ending the test.
  const auto value = [&record](const wchar_t* key) {
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), key, &text, &length) || length == 0) return std::string();
    return Utf8(static_cast<const wchar_t*>(text));
  };
  // The digits are the language, 0404 for Chinese (Taiwan), and the code page in hexadecimal: 03B6
  // is 768 + 176 + 6 = 950.
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\OriginalFilename"), "quelvar.exe");
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\ProductName"), "Quelvar");
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\FileVersion"), QUELVAR_VERSION);
  // Who made it, as Explorer's Details show it: the licence's holder.
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\CompanyName"), QUELVAR_HOLDER);
  EXPECT_EQ(value(L"\\StringFileInfo\\040403B6\\LegalCopyright"),
            "Copyright (c) " QUELVAR_COPYRIGHT);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

TEST_F(ResourceTest, ManifestAsksForCommonControlsSixPerMonitorDpiAndNoElevation) {
  // Windows looks for a program's own manifest under the number 1.
  const std::string_view manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  // A plain text search, so spacing and the order of attributes count: version must follow the
  // name directly.
  for (const char* part :
       {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", ">PerMonitorV2<",
        "level=\"asInvoker\"", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
    EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
}

}  // namespace
