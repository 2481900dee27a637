#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of src/, tests/, tools/ or bench/ is not formatted as .clang-format
# says; clang-format names each such file and line. Usage: check_format.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
cd "$root"
command -v clang-format >/dev/null ||
    { echo "clang-format is not installed (scripts/packages.txt lists it)" >&2; exit 1; }
if ! find src tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run -Werror; then
    echo "Format the files named above: clang-format -i FILE..." >&2
    exit 1
fi
