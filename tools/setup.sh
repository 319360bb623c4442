# What ./play and ./check share. Source it, and set $root to the top of the project.

# install_packages play|check: installs what packages.txt lists for that command and the system lacks.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(awk -v command="$1" '/^[^#]/ && (NF == 1 || $2 == command) { print $1 }' "$root/packages.txt")

    if ! command -v apt-get >/dev/null; then
        [[ -n ${PELLUCOR_OWN_PACKAGES:-} ]] && return
        echo "This system has no apt. Install its equivalents of these Debian packages:" >&2
        printf '  %s\n' "${wanted[@]}" >&2
        echo "Then run this again with PELLUCOR_OWN_PACKAGES=1." >&2
        exit 1
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" |
        grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" --target "${@:-all}"
}
