#!/usr/bin/env bash
# Build Quarn (installing what is missing) and start it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec build/bin/quarn "$@"
