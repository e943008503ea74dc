# A desktop entry that runs its program by full path, under any prefix:
# sourced at install time for the menu entry, and copied into
# talvani-autostart for the autostart entry, so that both quote alike.

# Runs a program whose path cannot be the program of a command line.
env=/usr/bin/env

# desktop_exec PATH: PATH as the program of an Exec=, by the rules of
# desktop entries: in double quotes, with ", `, $ and \ escaped with a
# backslash and % doubled, as it starts a field code; then, as the value is
# a string, each backslash doubled again. GLib looks for the program of an
# Exec= without undoing the doubled %, so a path that holds one is given
# to env as an argument.
desktop_exec() {
    set -- "$1" "$(printf '%s\n' "$1" | sed -e 's/["`$\\]/\\&/g' -e 's/%/%%/g' -e 's/\\/\\\\/g')"
    case $1 in
    *%*) printf '%s "%s"' "$env" "$2" ;;
    *) printf '"%s"' "$2" ;;
    esac
}

# desktop_string PATH: PATH as a string value such as TryExec=, with each
# backslash doubled.
desktop_string() {
    printf '%s\n' "$1" | sed -e 's/\\/\\\\/g'
}

# desktop_entry PATH: the entry on the standard input, with each Exec= that
# runs the program named as PATH's last part running PATH instead, its
# arguments kept, and TryExec= naming PATH, so that the desktop skips the
# entry once the program is gone.
desktop_entry() {
    set -- "$1" "${1##*/}" "$(desktop_exec "$1")" "$(desktop_string "$1")"
    while IFS= read -r line; do
        case $line in
        "Exec=$2" | "Exec=$2 "*) line=Exec=$3${line#"Exec=$2"} ;;
        TryExec=*) line=TryExec=$4 ;;
        esac
        printf '%s\n' "$line"
    done
}
