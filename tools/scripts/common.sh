# Shared by ./run and ./test, which source it from the project's root.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        # A fresh Debian has no sudo: root installs once, after which nothing here needs root.
        echo "Without sudo, run this once as root to install them." >&2
        return 1
    fi
}

install_packages() {
    local wanted installed missing
    wanted=$(grep -vE '^(#|$)' packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    as_root tools/scripts/install-packages $missing
}

# build PRESET [TARGET...]; leaves the build folder in $build_dir.
build() {
    local preset=$1
    shift
    build_dir=build/$preset
    [ "$preset" != release ] || build_dir=build
    [ -f "$build_dir/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$build_dir" ${1:+--target "$@"}
}
