-- The line at the foot of the hall.
return "欢迎来到和乐茶馆，祝您把把好牌！"
