# Sourced by run.sh and test.sh: the Debian packages that Quarn needs, and how to get them.

PROGRAM_PACKAGES=(g++ cmake ninja-build ccache mold pkg-config libfmt-dev libicu-dev zlib1g-dev libgsf-1-dev
  libxlsxwriter-dev qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fontconfig python3-uno xdg-utils)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool x11-utils python3-dbfread
  python3-xlrd libwps-tools gdal-bin sqlite3 time desktop-file-utils)
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

is_installed() {
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the named packages that are missing, or names them and fails where only root could.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing, and there is no sudo to install them. As root, run:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs what the program needs, and the further packages named, in one go: a machine without sudo then needs only
# one visit by root.
install_program_packages() {
  local packages=("${PROGRAM_PACKAGES[@]}" "$(spreadsheet_package)" "$@")
  command -v fc-list >/dev/null && [[ -n $(fc-list :lang=zh-cn) ]] || packages+=(fonts-wqy-microhei)
  install_missing "${packages[@]}"
}

# Calc itself: python3-uno brings only the office core, whose soffice has no Calc. A desktop office suite gets the Calc
# that belongs to it, since the package without a user interface would remove it.
spreadsheet_package() {
  if is_installed libreoffice-core && ! is_installed libreoffice-calc-nogui; then
    echo libreoffice-calc
  else
    echo libreoffice-calc-nogui
  fi
}
