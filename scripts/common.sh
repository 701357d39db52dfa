# Shared by the scripts in this folder: goes to the project's root and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libqt6sql6-sqlite libsqlite3-dev libqt6sql6-psql libqt6sql6-odbc fonts-noto-cjk)
# PostgreSQL's ODBC driver carries the server's tests a second time along the way that SQL Server takes.
test_packages=(libgtest-dev libgmock-dev sqlite3 postgresql odbc-postgresql xvfb xauth xdotool openbox wmctrl
    x11-utils xsel)

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The tests need more packages than the program does, so they are left out until scripts/test asks for them.
configure_once() {
    [[ -f build/build.ninja ]] || cmake --preset default -DBUILD_TESTING=OFF
}
