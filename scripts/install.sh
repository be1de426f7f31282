#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and installs it with apt-get,
# which also brings in what the program needs to run.
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(scripts/package.sh)

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install $package" >&2; exit 1; }
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$package"
echo "Installed: $(command -v vaardigheidstest) (in the Education menu as \"Vaardigheidstest\")"
