#!/usr/bin/env bash
# Prints the virtual operations that each public class adds to its bases, in order, as the compiler sees them.
# Run it from the project's root.
set -euo pipefail

for namespace in QARN QZ_SERIALIZE; do
    clang++ -std=c++20 -fsyntax-only -fno-color-diagnostics -Xclang -ast-dump -Xclang -ast-dump-filter=$namespace \
        -Iinclude -Ilibs/QARNGeometryModel/include -Ilibs/QzSerialize/include -xc++ - <<<'#include <QARNModel/QARNModel.h>'
done | awk -F "'" '
    # The dump is a tree drawn in text. A node two columns further in belongs to the last one at the depth before.
    { depth = index($0, "-"); words = split($1, word, " "); class[depth] = "" }
    /-CXXRecordDecl .* definition$/ { class[depth] = word[words - 1]; next }
    (owner = class[depth - 2]) == "" { next }
    /-(public|protected|private) / { bases[owner] = bases[owner] " : " $2 }
    /-CXX(Method|Destructor)Decl / && $NF ~ / virtual/ { slots[owner] = slots[owner] "|    " word[words] " " $2 }
    END { for (name in slots) print name bases[name] slots[name] }
' | LC_ALL=C sort | sed -E 's/(QARN|[A-Za-z]+Resource|Product|Interface|ComponentGroup|std):://g; s/ noexcept//g' | tr '|' '\n'
