# Sourced by run.sh and test.sh: the Debian packages that Quarn needs, and how to get them.

PROGRAM_PACKAGES=(g++ cmake ninja-build ccache mold pkg-config libfmt-dev libicu-dev zlib1g-dev libgsf-1-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fontconfig python3-uno xdg-utils)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool python3-dbfread python3-xlrd
  libwps-tools gdal-bin sqlite3 time)
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

# Installs those of the named packages that are missing.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_program_packages() {
  install_missing "${PROGRAM_PACKAGES[@]}"
  [[ -n $(fc-list :lang=zh-cn) ]] || install_missing fonts-wqy-microhei
  # The package without a user interface would remove a desktop Calc, so it is only for machines that have none.
  command -v soffice >/dev/null || install_missing libreoffice-calc-nogui
}
