#!/usr/bin/env bash
# Writes the WiX fragment of the MSI's files: every file and folder in the
# program's folder, except the program itself (vaardigheidstest.wxs names it,
# with its shortcut), as component group ProgramFolder under INSTALLDIR. The
# sources are under $(var.FOLDER), as for vaardigheidstest.wxs.
#
# One component per file, its key path the file. The ids come from the file's
# path, and wixl's Guid="*" makes each component's GUID from those ids, so a
# file keeps its component from one version to the next and the same folder
# gives the same tables.
#
# IDS_FILE, when given, gets one line per file of the fragment: its File id,
# a tab, its path in the folder (build-msi.sh gives the versioned ones their
# version).
#
# usage: msi-files.sh FOLDER PROGRAM_FILE [IDS_FILE] >fragment.wxs
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 FOLDER PROGRAM_FILE [IDS_FILE]" >&2; exit 2; }
folder=$(cd "$1" && pwd)
program=$2
ids_file=${3:-/dev/null}
: >"$ids_file"

# An id MSI accepts (letters, digits, _ and .; at most 72), the same for the same path.
id_of() {
  echo "$1_$(printf '%s' "$2" | sha1sum | cut -c1-32)"
}

xml_escaped() {
  sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g' <<<"$1"
}

components=()

# The files of one folder (relative path, "" for the top), then its folders.
emit_folder() {
  local dir=$1 indent=$2 path name id empty=1
  while IFS= read -r -d '' path; do
    path=${path#./}
    [ "$path" = "$program" ] && { empty=0; continue; }
    id=$(id_of cmp "$path")
    components+=("$id")
    empty=0
    echo "$indent<Component Id=\"$id\" Guid=\"*\" Win64=\"yes\">"
    printf '%s\t%s\n' "$(id_of fil "$path")" "$path" >>"$ids_file"
    echo "$indent  <File Id=\"$(id_of fil "$path")\" Name=\"$(xml_escaped "${path##*/}")\" KeyPath=\"yes\""
    echo "$indent        Source=\"\$(var.FOLDER)/$(xml_escaped "$path")\"/>"
    echo "$indent</Component>"
  done < <(cd "$folder" && find "./$dir" -mindepth 1 -maxdepth 1 -type f -print0 | LC_ALL=C sort -z)
  while IFS= read -r -d '' path; do
    path=${path#./}
    path=${path#/}
    empty=0
    name=${path##*/}
    echo "$indent<Directory Id=\"$(id_of dir "$path")\" Name=\"$(xml_escaped "$name")\">"
    emit_folder "$path" "$indent  "
    echo "$indent</Directory>"
  done < <(cd "$folder" && find "./$dir" -mindepth 1 -maxdepth 1 -type d -print0 | LC_ALL=C sort -z)
  # An empty folder is made, and taken away again, by a component of its own.
  if [ $empty -eq 1 ] && [ -n "$dir" ]; then
    id=$(id_of cmp "$dir/")
    components+=("$id")
    echo "$indent<Component Id=\"$id\" Guid=\"*\" Win64=\"yes\"><CreateFolder/></Component>"
  fi
}

echo '<?xml version="1.0" encoding="utf-8"?>'
echo "<!-- The files of the program's folder, written by packaging/windows/msi-files.sh -->"
echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">'
echo '  <Fragment>'
echo '    <DirectoryRef Id="INSTALLDIR">'
# In this shell, not a subshell: it fills the component list as it goes.
emit_folder "" "      "
echo '    </DirectoryRef>'
echo '    <ComponentGroup Id="ProgramFolder">'
for id in "${components[@]}"; do
  echo "      <ComponentRef Id=\"$id\"/>"
done
echo '    </ComponentGroup>'
echo '  </Fragment>'
echo '</Wix>'
