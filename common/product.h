#pragma once

// The program's name, version, desktop id and web addresses, in one place.

namespace tevorin {

// The version the window's title, the about page and tevorin-cli --version show; the build reads
// it from here for the package and the desktop files.
inline constexpr char kVersion[] = "1.6";

// The desktop's name for the program: the desktop entry, the icons and the AppStream file are
// named after it, and the window reports it to the desktop. The build reads it from here.
inline constexpr char kApplicationId[] = "org.tevorin.Tevorin";

// The program's one web address: the generated-by line of every document links to it, the link
// labels of the about and the Generate page show it, and the build gives it to the package, the
// AppStream file and the manual pages.
inline constexpr char kProductWebPage[] = "https://tevorin.org/";

}  // namespace tevorin
