#!/bin/sh
# tools/orig-tarball.sh [COMMIT]: makes ../tevorin_VERSION.orig.tar.xz, the upstream tarball of the
# Debian source package, from the committed tree of COMMIT (HEAD when none is given) without its
# debian/ folder, which the source package adds; the version is read from that tree's
# common/product.h. The same commit gives the same bytes.
set -eu
cd "$(dirname "$0")/.."
commit="${1:-HEAD}"
version=$(git show "$commit:common/product.h" | sed -n 's/.*kVersion\[\] = "\([0-9.]*\)".*/\1/p')
[ -n "$version" ] || { echo "orig-tarball: no kVersion in $commit:common/product.h" >&2; exit 1; }
out="../tevorin_$version.orig.tar.xz"
git archive --format=tar --prefix="tevorin-$version/" "$commit" -- . ':(exclude)debian' |
  xz -9 --threads=1 > "$out.part"
mv "$out.part" "$out"
echo "$out"
