# What ./play and ./check share. Sourced with the repository's folder in $root.

# packages_in GROUP: the packages under that heading of packages.txt.
packages_in() {
    awk -v group="[$1]" '/^\[/ { inside = ($0 == group); next } inside && /^[^#]/' \
        "$root/scripts/packages.txt"
}

# install_missing GROUP...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; relying on you for what scripts/packages.txt lists." >&2
        return
    fi
    local group package installed missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n')
    for group in "$@"; do
        for package in $(packages_in "$group"); do
            [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install them as root, then try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 || echo "Trying with the package lists at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# One compiler per core, as far as the memory goes at a gigabyte each.
job_count() {
    awk -v cores="$(nproc)" '/^MemAvailable/ {
        fit = int($2 / 2 ^ 20); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# configure PRESET [CMAKE OPTION...]
configure() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    ninja -C "$root/build/$1" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" "${@:2}"
}
