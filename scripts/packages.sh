# The Debian packages of the build; sourced by setup.sh and check-packages.sh.
# shellcheck disable=SC2034
# The program (./run.sh):
packages=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
          libsqlite3-dev libgl-dev fonts-dejavu-core)
# and what the tests, the benchmarks and the format check add (./test.sh):
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format)
