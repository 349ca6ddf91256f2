# shellcheck shell=bash
# The Debian packages that the project needs. Sourced by ./run, ./test and the other scripts.

build_packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libpq-dev libncurses-dev
  libcrypt-dev libtomlplusplus-dev libcli11-dev libcsv-dev)
test_packages=("${build_packages[@]}" clang-format libgtest-dev libgmock-dev tmux postgresql)
bench_packages=("${test_packages[@]}" libbenchmark-dev sqlite3)

# Run as root. The tests start PostgreSQL servers of their own, so its package is kept from creating
# and starting one for the whole machine.
apt_install() (
  if [[ " $* " == *" postgresql "* ]]; then
    no_server=/etc/postgresql-common/createcluster.d/podesk.conf
    trap 'rm -f "$no_server"' EXIT
    mkdir -p "${no_server%/*}" && echo 'create_main_cluster = false' >"$no_server"
  fi
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
)

# Installs those of the named packages that are missing. Says nothing on standard output.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  if ! "${as_root[@]}" bash -c "$(declare -f apt_install); apt_install ${missing[*]}" \
    </dev/null >&2; then
    echo "Could not install the packages. As root, run: apt-get install ${missing[*]}" >&2
    return 1
  fi
}
