#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the tests and the program need.
# Idempotent: packages already present are left alone.
#   --fuzz  also the packages of scripts/fuzz.sh (Clang, its libFuzzer and sanitiser runtimes, the symboliser);
#           the default build and test run do not need them
set -euo pipefail

packages=(
  # tool chain
  build-essential cmake ninja-build ccache lld pkg-config git python3
  # Qt 5.15
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qttools5-dev-tools qttools5-dev
  qtquickcontrols2-5-dev libqt5svg5-dev libqt5webview5-dev qtwebengine5-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-dialogs
  qml-module-qtquick-templates2 qml-module-qtgraphicaleffects qml-module-qtqml-models2
  qml-module-qtwebview qml-module-qttest
  # the account-creation view's web pages and their web channel; Caps Lock through XKB
  qml-module-qtwebengine qml-module-qtwebchannel libqt5webchannel5-dev libx11-dev
  # protocol records, crypto, compression, logging
  libprotobuf-dev protobuf-compiler libcrypto++-dev zlib1g-dev liblzma-dev libzip-dev
  libeasyloggingpp-dev
  # sound
  libsfml-dev libopenal-dev libmpg123-dev
  # the MP3 sounds the tests generate
  libmp3lame-dev
  # geometry and small containers
  libboost-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libgl1-mesa-dev libegl-mesa0 mesa-utils
  tzdata
)

# Only for scripts/fuzz.sh.
fuzz_packages=(clang libclang-rt-14-dev llvm)

for argument in "$@"; do
  case "$argument" in
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "usage: $0 [--fuzz]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages present."
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
