#!/bin/sh
# Passes only when ldd lists the libraries of the given program and none of them is Qt's:
# an ldd that is missing, fails or lists nothing proves nothing.
set -u
program=$1
libraries=$(ldd "$program") || { echo "ldd failed on $program" >&2; exit 1; }
[ -n "$libraries" ] || { echo "ldd listed no library of $program" >&2; exit 1; }
if printf '%s\n' "$libraries" | grep libQt; then
  echo "$program loads Qt" >&2
  exit 1
fi
