# Shared by the scripts of this folder; to be sourced. Leaves the shell in the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

JOBS=${JOBS:-$(nproc)}
BUILD_PACKAGES=(g++ cmake ninja-build libboost-dev libcli11-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libssl-dev util-linux)

# Installs those of the given Debian packages that are missing.
require_packages() {
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      local self=scripts/${0##*/}
      echo "$self: packages are missing, and without sudo only root can install them: ${missing[*]}" >&2
      echo "Run $self as root, or have root run:" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds one target of the release build: build_release TARGET [CMAKE OPTIONS...]
# A first configuration leaves the tests out, so that their packages are not needed.
build_release() {
  local target=$1
  shift
  [[ -f build/release/build.ninja ]] || set -- -DBUILD_TESTING=OFF "$@"
  (($# == 0)) || cmake --preset release "$@" >/dev/null
  cmake --build --preset release --parallel "$JOBS" --target "$target"
}
