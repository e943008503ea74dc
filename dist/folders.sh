# The user's folders that talvani-login and talvani-autostart share, by the
# XDG base directory rules: a variable that is unset, empty or not an
# absolute path is ignored in favour of its default under the home folder.
# Read with ".", so that the scripts start no process for it.
case ${XDG_DATA_HOME:-} in
/*) data=$XDG_DATA_HOME/talvani ;;
*) data=$HOME/.local/share/talvani ;;
esac
case ${XDG_STATE_HOME:-} in
/*) state=$XDG_STATE_HOME/talvani ;;
*) state=$HOME/.local/state/talvani ;;
esac
case ${XDG_CONFIG_HOME:-} in
/*) config=$XDG_CONFIG_HOME ;;
*) config=$HOME/.config ;;
esac
# The day of the last notice shown, as YYYY-MM-DD, which the daily start
# compares with.
record=$state/last-notice
