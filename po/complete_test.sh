#!/bin/sh
# Fails when a message marked in the sources has no translation in a
# language's file, or one that is fuzzy or takes other printf arguments.
# Usage: complete_test.sh SOURCE_DIR LANGUAGE.po
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sh "$1/po/extract" "$1" "$scratch/talvani.pot"
msgfmt --check -o /dev/null "$2"
# msgcmp takes an untranslated or fuzzy message for a missing one.
msgcmp "$2" "$scratch/talvani.pot"
