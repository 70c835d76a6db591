# Shared by the scripts beside it, which source it.
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")

# install_packages [EXTRA...]: installs whatever is missing of packages.txt and the extras.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt") "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: prints the build folder. ORVANDEL_WERROR=ON makes warnings errors.
build() {
    local preset=$1 folder=$root/build
    shift
    [ "$preset" = release ] || folder=$root/build-$preset
    cmake -S "$root" --preset "$preset" -DORVANDEL_WERROR="${ORVANDEL_WERROR:-OFF}" --log-level=WARNING >&2 &&
        cmake --build "$folder" --target "${@:-all}" >&2 &&
        echo "$folder"
}
