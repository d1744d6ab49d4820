# bash completion for orvanel-cli. The commands and their options are read from the
# program's own --help, so every command it has is offered.
# The subcommands a help text lists: "orvanel-cli" or "orvanel-cli calc".
_orvanel_cli_subcommands() {
  "$@" --help 2>/dev/null | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p'
}
_orvanel_cli() {
  local cur prev words cword
  _init_completion || return
  local prog=${words[0]} cmd=${words[1]}
  local -a command=("$cmd")
  if ((cword == 1)); then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$(_orvanel_cli_subcommands "$prog")" -- "$cur"))
    fi
    return
  fi
  # calc holds the calculators, profile its show and set and weight its add, list and
  # remove: "calc need" is the command whose options count.
  if [[ $cmd == calc || $cmd == profile || $cmd == weight ]]; then
    if ((cword == 2)) && [[ $cur != -* ]]; then
      COMPREPLY=($(compgen -W "$(_orvanel_cli_subcommands "$prog" "$cmd")" -- "$cur"))
      return
    fi
    ((cword > 2)) && command=("$cmd" "${words[2]}")
  fi
  # An option of a fixed set of values shows them in braces in its command's help
  # ("--format {text,csv,json,jsonl}"), so each command offers only what it takes.
  if [[ $prev == --* ]]; then
    local choices
    choices=$("$prog" "${command[@]}" --help 2>/dev/null |
      sed -n "s/^ *\(-[a-z],\)\{0,1\}${prev} {\([^}]*\)}.*/\2/p" | head -n 1)
    if [[ -n $choices ]]; then
      COMPREPLY=($(compgen -W "${choices//,/ }" -- "$cur"))
      return
    fi
  fi
  case $prev in
    --reference)
      COMPREPLY=($(compgen -W 'classic current' -- "$cur"))
      return
      ;;
    --sex)
      COMPREPLY=($(compgen -W 'male female' -- "$cur"))
      return
      ;;
    --units)
      COMPREPLY=($(compgen -W 'metric us' -- "$cur"))
      return
      ;;
    --energy)
      COMPREPLY=($(compgen -W 'kcal kj' -- "$cur"))
      return
      ;;
    --meal)
      COMPREPLY=($(compgen -W '0 1 2 3 4 5 breakfast lunch dinner' -- "$cur"))
      return
      ;;
    -o | --output | --userfood)
      _filedir
      return
      ;;
    --diary)
      _filedir -d
      return
      ;;
  esac
  # Any other option that takes a value shows its kind in capitals ("--grams INT").
  if [[ $prev == --* ]] && "$prog" "${command[@]}" --help 2>/dev/null | grep -q -- "^ *$prev [A-Z]"; then
    return
  fi
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$("$prog" "${command[@]}" --help 2>/dev/null |
      grep -o -- '--[a-z][a-z-]*' | sort -u)" -- "$cur"))
  else
    _filedir
  fi
}
complete -F _orvanel_cli orvanel-cli
