# The Debian packages the build needs; sourced by setup.sh and check-packages.sh.
# shellcheck disable=SC2034
packages=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
          libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev libgl-dev
          fonts-dejavu-core clang-format)
