#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of src/ or tools/ other than the note store updates table Note: every change
# to a note row goes through the store's entry points (src/README.md names them), where the
# sync of notes hooks in. Usage: check_note_writes.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
cd "$root"
folders=()
for folder in src tools; do
    [[ -d $folder ]] && folders+=("$folder")
done
if offences=$(grep -rniE --include='*.cpp' --include='*.h' 'update[[:space:]]+note[[:space:]]+set' \
    "${folders[@]}" | grep -v '^src/storage/untNoteDB\.cpp:'); then
    echo "$offences"
    echo "Write note rows through the NoteDB entry points (src/README.md, storage)." >&2
    exit 1
fi
